// The shop program.

#include "shell/start.h"
#include "ui/program.h"

// Hands runShop to runProgram, whose result becomes the exit status.
int main(int argc, char* argv[])
{
    return korvale::runProgram(argc, argv, korvale::shell::runShop);
}
