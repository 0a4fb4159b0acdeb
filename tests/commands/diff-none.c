/* An empty main task with no configuration lines at all. */
task main() {}
