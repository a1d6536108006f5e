// The sound follows the equalizer's settings: each change of them reaches the engine through
// the transport.
#pragma once

class Equalizer;
class Transport;

void ConnectEqualizerSound(const Equalizer& equalizer, Transport& transport);
