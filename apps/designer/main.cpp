/*
 * Hands the command line to Main and returns its result as the exit code.
 */
#include "apps/designer/shell/designer_main.h"

int main(int argc, char** argv) { return kor::designer::Main(argc, argv); }
