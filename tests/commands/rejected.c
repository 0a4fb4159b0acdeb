/*
 * A quoted UserModel line, a Gizmo line on S1, then a declaration.
 */
#pragma config(UserModel, "m.txt")
#pragma config(Gizmo, S1, bumper)
int x;
