#include <iostream>

#include "dialogue.h"
#include "key_press.h"

int main() { return run_dialogue(std::cin, std::cout, wait_for_key_press); }
