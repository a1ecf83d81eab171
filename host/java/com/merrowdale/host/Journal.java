package com.merrowdale.host;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;
import java.time.Instant;
import java.time.temporal.ChronoUnit;

/** A log in the player's folder, for what a phone would send to an outside service. One tab-separated line an entry. */
public record Journal(String name) {
    private static final long MAX_BYTES = 1 << 20;

    public void add(Object... fields) {
        StringBuilder line = new StringBuilder(Instant.now().truncatedTo(ChronoUnit.SECONDS).toString());
        for (Object field : fields)
            line.append('\t').append(String.valueOf(field).replaceAll("\\p{Cntrl}", " "));
        try {
            append(App.dataFolder().resolve("host").resolve(name + ".log"), line.append('\n'));
        } catch (IOException error) {
            System.err.println("Cannot write the " + name + " log: " + error);
        }
    }

    private static synchronized void append(Path file, CharSequence line) throws IOException {
        Files.createDirectories(file.getParent());
        if (Files.exists(file) && Files.size(file) > MAX_BYTES)
            Files.move(file, file.resolveSibling(file.getFileName() + ".old"), StandardCopyOption.REPLACE_EXISTING);
        Files.writeString(file, line, StandardOpenOption.CREATE, StandardOpenOption.APPEND);
    }
}
