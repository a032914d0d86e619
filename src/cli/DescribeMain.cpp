// tarnwick-cli-describe: tarnwick-cli with GDAL's data set reader, which
// tarnwick-cli hands the describe command to.

#include "CliCommands.h"
#include "describe/gdal/DescribeDataSet.h"

#include <iostream>

int main(int argc, char **argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return tarnwick::runCli(arguments, std::cout, std::cerr, &tarnwick::describeDataSet);
}
