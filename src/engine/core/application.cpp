/*
 * Answers from build macros, fixed when the program is compiled.
 */
#include "engine/core/application.h"

namespace Engine {

bool Application::IsDevelopmentBuild() {
    return DEVELOPMENT_BUILD != 0;
}

std::string Application::Version() {
    return PROJECT_VERSION;
}

}  // namespace Engine
