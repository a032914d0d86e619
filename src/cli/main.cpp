/*
 * Runs tarnwick-cli without a data set reader.
 */
#include "CliCommands.h"

#include <iostream>

int main(int argc, char **argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return tarnwick::runCli(arguments, std::cout, std::cerr);
}
