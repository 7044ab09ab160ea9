// The FiveM game-server link of a server.
import { api } from "../api";
import { findGuild, mapGuild } from "./guildTree";
import type { FiveMActions, FiveMConfig } from "./types";
import type { SliceCreator } from "./slice";

const isEmpty = (value: unknown) => value === undefined || value === null || value === "";
const orDefault = <T>(value: unknown, fallback: T) => (isEmpty(value) ? fallback : value);

function serverSettings(config: FiveMConfig) {
  return {
    ip: orDefault(config.ip, ""),
    port: orDefault(config.port, 30120),
    token: orDefault(config.token, ""),
    serverName: orDefault(config.serverName, ""),
    maxPlayers: orDefault(config.maxPlayers, 64),
  };
}

/** Exports made in the panel have no "e-" id yet; the newest one is the last entry. */
function newExport(config: FiveMConfig) {
  const exports = config.exports;
  if (!Array.isArray(exports) || exports.length === 0) return null;
  if (String(exports[0]?.id ?? "").startsWith("e-")) return null;
  const { name, description, endpoint, method } = exports[exports.length - 1] ?? {};
  return { name, description, endpoint, method };
}

export const createFiveMSlice: SliceCreator<FiveMActions> = (set, get) => ({
  async updateFiveMConfig(guildId, config) {
    try {
      if ("ip" in config) await api.fivem.save(guildId, serverSettings(config));
      const added = newExport(config);
      if (added) await api.fivem.addExport(guildId, added);
      set((state) => ({
        guilds: mapGuild(state.guilds, guildId, (guild) => ({ ...guild, fivem: { ...(guild.fivem ?? {}), ...config } })),
      }));
    } catch (error) {
      console.error("[FiveM Config Save Failed]", error);
    }
  },

  async addFiveMLog(guildId, entry) {
    try {
      await api.fivem.logAction(guildId, {
        action: entry.action,
        target: entry.target,
        ...(isEmpty(entry.reason) ? {} : { reason: entry.reason }),
        actionType: entry.type || entry.actionType || "message",
      });
      if (!findGuild(get().guilds, guildId)?.fivem) return;
      set((state) => ({
        guilds: mapGuild(state.guilds, guildId, (guild) =>
          guild.fivem ? { ...guild, fivem: { ...guild.fivem, logs: [entry, ...(guild.fivem.logs ?? [])] } } : guild,
        ),
      }));
    } catch (error) {
      console.error("[FiveM Log Failed]", error);
    }
  },
});
