import { defineConfig } from "vitest/config";

export default defineConfig({
  test: {
    environment: "node",
    include: ["src/**/*.test.ts"],
    // REST tests start real instances (scrypt seeding, sockets); give them room on a shared 2-core box.
    testTimeout: 30_000,
    hookTimeout: 30_000,
  },
});
