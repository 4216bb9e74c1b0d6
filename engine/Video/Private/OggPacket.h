#pragma once

#include <ogg/ogg.h>

#include <string>

namespace engine {

/// Lends the bytes of a stream's `number`th packet to a decoder, which only reads them; the first one begins the
/// stream.
inline ogg_packet oggPacketOf(const std::string& bytes, int number) {
    ogg_packet packet{};
    packet.packet = reinterpret_cast<unsigned char*>(const_cast<char*>(bytes.data()));
    packet.bytes = static_cast<long>(bytes.size());
    packet.b_o_s = number == 0;
    packet.granulepos = -1;
    packet.packetno = number;
    return packet;
}

}  // namespace engine
