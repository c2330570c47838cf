#include "FuzzExit.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <string>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace FuzzExit {

namespace {

std::string threadName(const std::string& tid)
{
    std::string name;
    if (FILE* f = std::fopen(("/proc/self/task/" + tid + "/comm").c_str(), "r")) {
        char buf[64] = {};
        if (std::fgets(buf, sizeof buf, f))
            name = buf;
        std::fclose(f);
    }
    while (!name.empty() && name.back() == '\n')
        name.pop_back();
    return name;
}

// The threads alive now, but this one, that someone named: libFuzzer's own
// keep the name of the process they were started from.
std::vector<std::string> namedThreads()
{
    const std::string self = std::to_string(long(syscall(SYS_gettid)));
    const std::string process = threadName(std::to_string(long(getpid())));
    std::vector<std::string> named;
    DIR* dir = opendir("/proc/self/task");
    if (!dir) {
        std::fprintf(stderr, "fuzz teardown: /proc/self/task cannot be read\n");
        std::abort();
    }
    while (const dirent* e = readdir(dir)) {
        const std::string tid = e->d_name;
        if (tid.empty() || tid[0] == '.' || tid == self)
            continue;
        const std::string name = threadName(tid);
        // A thread that has ended between the listing and the read has no
        // name left to read.
        if (!name.empty() && name != process)
            named.push_back(name + " (" + tid + ")");
    }
    closedir(dir);
    return named;
}

void requireNoThreadsLeft()
{
    // A thread that was waited for may still be leaving the system for a
    // moment after its wait returned; one that is still there after a few
    // seconds was never ended.
    std::vector<std::string> left = namedThreads();
    for (int i = 0; i < 500 && !left.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        left = namedThreads();
    }
    if (left.empty())
        return;
    std::string list;
    for (const std::string& t : left)
        list += " " + t;
    std::fprintf(stderr, "fuzz teardown: threads still alive when the leak check starts:%s\n", list.c_str());
    std::abort();
}

struct Teardown {
    void (*run)() = nullptr;
    ~Teardown()
    {
        if (run)
            run();
    }
};

} // namespace

void atExit(void (*teardown)())
{
    static thread_local Teardown guard;
    if (guard.run || !teardown || syscall(SYS_gettid) != getpid()) {
        std::fprintf(stderr, "fuzz teardown: registered twice, empty or off the main thread\n");
        std::abort();
    }
    guard.run = teardown;
    std::atexit(requireNoThreadsLeft);
}

} // namespace FuzzExit
