#include "app/launch.h"

int main() {
    Engine::Runtime runtime({.contentFolders = Engine::FindContentFolders()});
    Game::Launch(runtime);
}
