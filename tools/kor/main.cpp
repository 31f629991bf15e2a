// kor: the command-line tool on the core library.
#include <iostream>
#include <string>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: kor <info|convert|units> ...\n";
    return 2;
  }
  std::cerr << "kor: unknown command '" << argv[1] << "'\n";
  return 2;
}
