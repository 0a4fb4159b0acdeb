// robot

#pragma config(Foo, 1)
#pragma config(NetworkDefinition, net, robot, ntwkBogus)
#pragma config(CLICK, 1)
int x;
