#include <iostream>

#include "key_press.h"
#include "program.h"

int main(int argc, char** argv) {
  return run_program(argc, argv, std::cin, std::cout.rdbuf(), std::cerr,
                     wait_for_key_press);
}
