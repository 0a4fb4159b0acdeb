/*
 * A UserModel line whose file name is unquoted, then one declaration.
 */
#pragma config(UserModel, m.txt)
int x;
