/*
 * One UserModel line naming models/a.txt, then an empty main task.
 */
#pragma config(UserModel, "models/a.txt")
task main() {}
