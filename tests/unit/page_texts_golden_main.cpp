#include <iostream>

#include "page_texts_golden.h"

// Writes what tests/golden/page_texts.txt is to hold:
//   build/tests/page_texts_golden > tests/golden/page_texts.txt
int main() {
    std::cout << testing_support::pageTextsGolden();
    return std::cout.good() ? 0 : 1;
}
