// options: --platform nxt
#pragma config(NetworkDefinition, "Robot Net", "Lead bot", ntwkXBeeWiFi, 4660, 26, 0x13A2FF, 2024-05-01T08:30:00)
#pragma config(NetworkNode, "Lead bot", 13A2FF, 2024-05-01, 0x1E46)
#pragma config(NetworkNode, Wing, 13A300, 2024-05-01, 0x1E46)

task main()
{
}
