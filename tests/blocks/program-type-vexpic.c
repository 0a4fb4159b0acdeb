// options: --platform vexpic
#pragma config(ProgramType, CompetitionAutonomous)

task main()
{
}
