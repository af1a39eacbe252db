// SPDX-License-Identifier: GPL-2.0-or-later
#include "content/epilogue_texts.h"

namespace content {

// Holds the English words of the winning epilogue in the same structure as the Spanish ones, so
// that EditionEpilogue can return either by reference. The designated initialisers must keep the
// order of the struct's fields. Adjacent literals are joined with nothing between them, so the
// blank before a closing quote is part of the text: without it "a green field " and "that reaches"
// would run together. Each array holds four texts; a shorter list would compile and leave an empty
// view at its end.
const Epilogue kEnglishEpilogue{
    .heading = "                               EPILOGUE",
    // The same words end every game, whoever the player met, helped or
    // killed on the way: they speak only of what every winner has seen.
    .paragraphs =
        {
            "For the first time, you breathe the air outside.",
            "The sun blinds you for an instant. When at last you open your eyes, you see a green field "
            "that reaches to the horizon and hear the birds singing, free, as if nothing had ever "
            "happened. Behind you nothing is left: the whole of Morvandia has vanished.",
            "And yet you cannot be wholly glad. You think of those who stayed in there forever.",
            "You remember old Caronte, leaning on his pole beside the black water, and the Lake Maiden, "
            "pale as the moon among the weeds of the lake bottom. You wonder what has become of them and "
            "of everyone you met in the fortress, in its halls and on its roads.",
        },
    .questions =
        {
            "Were you truly a prisoner, or only one more guest?",
            "Who was that Ferandu Olvesk, and why did he choose you?",
            "Is Morvandia still waiting for someone else?",
            "And whose turn will it be tomorrow?",
        },
    .meaning =
        "Now you understand: the last barrier was not in the wall, but in you. Whoever does not doubt "
        "what they see never leaves Morvandia; you doubted, and that is why you are free now.",
    .remark = "Perhaps one day you will wake again in the darkness.",
    .signature = "                                                       Morvandia",
};

}  // namespace content
