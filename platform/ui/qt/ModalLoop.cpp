/*
 * Holds the single installed modal loop. TheModalLoop dereferences it unchecked, so it needs
 * SetModalLoop first.
 */
#include "ModalLoop.h"

namespace {

std::unique_ptr<ModalLoop>& Installed()
{
    static std::unique_ptr<ModalLoop> loop;
    return loop;
}

}  // namespace

ModalLoop& TheModalLoop()
{
    return *Installed();
}

void SetModalLoop(std::unique_ptr<ModalLoop> loop)
{
    Installed() = std::move(loop);
}
