/* Two declarations split by a blank line, with no configuration lines. */
int x;

int y;
