#pragma once
// Connects the services below the profile to it: the language the localisation keeps, the
// completed-level count that analytics reports, and when analytics may name the player. Called
// once at boot (and by tests that run those services with a profile).
void LinkProfileServices();
