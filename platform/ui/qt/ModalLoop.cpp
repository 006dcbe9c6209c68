#include "ModalLoop.h"

#include "RealModalLoop.h"

namespace {

std::unique_ptr<ModalLoop>& Installed()
{
    static std::unique_ptr<ModalLoop> loop = std::make_unique<RealModalLoop>();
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
