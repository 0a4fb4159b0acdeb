#pragma config(UserModel, "my model.txt")
int x;
