// The one file that knows where the source tree is, so that the others compile alike in every checkout.

#include "standin/engine/Layouts.h"

namespace standin {

std::string Layouts::defaultFolder()
{
    return STANDIN_LAYOUT_FOLDER;
}

} // namespace standin
