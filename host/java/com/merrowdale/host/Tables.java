package com.merrowdale.host;

import java.io.IOException;
import java.io.UncheckedIOException;
import java.nio.file.Files;
import java.util.List;

/** The packaged tables of the pretend services: tab-separated rows, with comments that start with "#". */
public final class Tables {
    private Tables() {}

    public static List<String[]> read(String name) {
        try {
            return Files.readAllLines(App.resourceFolder().resolve("pretend").resolve(name))
                .stream()
                .filter(line -> !line.isBlank() && !line.startsWith("#"))
                .map(line -> line.split("\t"))
                .toList();
        } catch (IOException error) {
            throw new UncheckedIOException(error);
        }
    }
}
