// robot
int x;
#pragma config(UserModel, m.txt)
int y;
