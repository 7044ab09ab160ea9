import type { StateCreator } from "zustand";
import type { StoreState } from "./types";

/** One area of the store: it sees the whole state but contributes only its own actions. */
export type SliceCreator<Slice> = StateCreator<StoreState, [["zustand/persist", unknown]], [], Slice>;
