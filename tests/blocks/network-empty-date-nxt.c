// options: --platform nxt
#pragma config(NetworkDefinition, "Other net", Boss, ntwkXBeeDigiMesh, 1, 11, 1, )
#pragma config(NetworkNode, Helper, 2, , 0x0020)

task main()
{
}
