// How fast the analyser's bars and peak dots fall.
#pragma once

enum class Falloff { Slow, Fast };
