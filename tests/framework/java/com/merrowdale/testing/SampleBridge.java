package com.merrowdale.testing;

/** A class with a bridge object, for the framework's class cache. */
final class SampleBridge {
    static Object getCpp2JavaObject() { return new SampleBridge(); }

    String greet() { return "hello \uD83C\uDF40"; }
}
