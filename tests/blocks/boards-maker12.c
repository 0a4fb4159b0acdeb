// options: --platform maker12

task main()
{
}
