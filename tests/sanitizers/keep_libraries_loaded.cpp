// Linked into the programs and Qt tests of the sanitizer build only. The GL
// driver unloads its libraries when the display closes, before the leak
// check at exit; the stacks of what they leaked then name no library, and
// no suppression can say whose they are. With dlclose doing nothing every
// library stays loaded, so the third-party suppressions (lsan.supp) match
// by library and our own leaks are still reported.
extern "C" int dlclose(void*) { return 0; }
