#pragma once
// The end of a fuzz run. libFuzzer ends a run that went well with exit(),
// and the sanitizer's leak check runs among the exit handlers; a thread of
// the target still at work then (a request, the link worker) can stop that
// check for good. So each target tears down what it made before any exit
// handler runs: the teardown belongs to a thread_local object of the thread
// that calls exit(), and exit() destroys those first, before the objects
// with static storage (Qt's own among them, which the teardown still needs)
// and before the functions registered with atexit.

namespace FuzzExit {

// Registers the teardown, once per target, from libFuzzer's thread (the one
// that calls exit(); LLVMFuzzerInitialize runs there), before what it tears
// down is made.
//
// It also registers the check that no thread of the target's own is left
// when the leak check starts: it runs after the exit-time destructors of
// every static made later (Qt ends a few threads of its own there) and
// before the leak check, which was registered at start-up. By then the
// process must hold no thread but this one and the ones libFuzzer started
// (those it never names; every thread Qt or a library starts carries a
// name of its own): the rest are given a few seconds to end, and then the
// run aborts naming them.
void atExit(void (*teardown)());

} // namespace FuzzExit
