// café ÿþ
#pragma config(UserModel, "m.txt")
//*!!!!*//

char *s = "Ã(€";
