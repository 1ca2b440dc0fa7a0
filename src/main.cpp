/*
 * Starts the program: hands the command line to runNodrix and returns its result.
 */
#include "app/application.h"

int main(int argc, char* argv[]) { return runNodrix(argc, argv); }
