/*
 * One UserModel line naming models/b.txt, then an empty main task.
 */
#pragma config(UserModel, "models/b.txt")
task main() {}
