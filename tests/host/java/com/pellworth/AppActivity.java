package com.pellworth;

/** A phone's activity. The game only looks it up. */
public final class AppActivity {}
