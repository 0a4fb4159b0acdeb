// Crashes at once: the Windows build's check that a crash under wine fails
// its test instead of passing it.
int main() { __builtin_trap(); }
