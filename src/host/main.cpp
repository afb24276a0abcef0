/*
 * Runs the host with default options and returns its result as exit code.
 */
#include "host.h"

int main(int argc, char** argv)
{
    return corvel::host::runHost(argc, argv);
}
