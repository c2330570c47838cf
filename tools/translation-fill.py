#!/usr/bin/env python3
"""Fills the catalogue entries that need no translator and lists the rest.

Used by tools/update-translations.sh. An entry needs no translator when its
text is the same in every language: the Chinese catalogue (the source texts
themselves), style sheets, and texts without a Chinese character (units,
acronyms, "N/A"). Everything else still unfinished is printed as
"<catalogue>: <context>: <text>"; the exit code is 1 when there is any.
"""
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

HAN = re.compile(r'[\u3400-\u9fff\uf900-\ufaff\uff01-\uff5e\u3000-\u303f]')
STYLE_SHEET = re.compile(r'^\s*(Q[A-Za-z]+[#:{ ]|[a-z-]+\s*:\s*[a-z0-9(#])', re.S)


def neutral(text):
    return not HAN.search(text) or (STYLE_SHEET.match(text) and ';' in text)


def unfinished(message):
    tr = message.find('translation')
    return tr is None or tr.get('type') in ('unfinished',) or not (tr.text or '')


def main(argv):
    list_only = bool(argv) and argv[0] == '--list'
    files = argv[1:] if list_only else argv
    missing = []
    for path in files:
        source_catalogue = path.endswith('zh_CN.ts')
        tree = ET.parse(path)
        changed = False
        for context in tree.getroot().iter('context'):
            name = context.findtext('name')
            for message in context.iter('message'):
                tr = message.find('translation')
                if tr is not None and tr.get('type') in ('vanished', 'obsolete'):
                    continue
                if not unfinished(message):
                    continue
                source = message.findtext('source') or ''
                if not list_only and (source_catalogue or neutral(source)):
                    if tr is None:
                        tr = ET.SubElement(message, 'translation')
                    tr.text = source
                    tr.attrib.pop('type', None)
                    changed = True
                else:
                    missing.append('%s: %s: %r' % (path, name, source))
        if changed:
            tree.write(path, encoding='utf-8', xml_declaration=True)
            # Back to the layout lupdate writes, so diffs stay small.
            subprocess.run(['lconvert', '-locations', 'none', '-i', path, '-o', path], check=True)
    for line in missing:
        print(line)
    if missing:
        print('%d entries still to translate' % len(missing), file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
