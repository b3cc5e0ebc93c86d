#pragma once

#include "server/Call.h"
#include "server/Page.h"

/// Pictures that a learner uploads for others to see: their own photo and their group's mark.
namespace Server::Pictures {

/// The game scales every picture to 256 pixels wide and at most 2048 tall and sends it as a PNG, which keeps 16 bits
/// a channel when the picture picked has them. With alpha and nothing in it compressing, that is a little over 4 MiB;
/// this takes every such picture, and not a great deal more, as every client that shows it downloads it.
constexpr qsizetype Largest = 5 << 20;

/// Ends the request with 413 if the picture is larger than `Largest`, or with 400 if it is not a PNG.
void requirePng(const QByteArray& picture);

/// The id that a picture's address ends in, ".../<size>/<id>.png" with the id in hex; one picture serves every size.
QByteArray idInAddress(const PageRequest& request);

/// A stored picture as a page; none where nothing is stored.
std::optional<Page> pageOf(const std::optional<QByteArray>& png);

} // namespace Server::Pictures
