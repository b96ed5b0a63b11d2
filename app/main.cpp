#include <iostream>

int main() {
    std::cout << "numchain: the game window is not built yet\n";
    return 0;
}
