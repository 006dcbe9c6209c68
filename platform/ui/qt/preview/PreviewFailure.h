#pragma once
// Why the preview shows no picture and no text of a file. Decisions are taken
// on the kind; the words a person reads come from PreviewTexts::Reason.

enum class PreviewFailure {
    None,         // a picture or a text is shown
    Gone,         // no file under that name, or its folder is no longer there
    Unreadable,
    Folder,
    SpecialFile,  // a FIFO, socket or device: never opened
    Empty,
    Unnamable,    // a name the program cannot open ("\" in it, or no folder)
    TooLarge,
    BrokenImage,
    BrokenPdf,
    LockedPdf,
    BrokenVideo,
    BrokenRaw,
    NotShown,     // a kind of file the preview does not show
    NoDecoder,    // the media module, which decodes this kind, could not be loaded
};
