export const MENU_EDGE_GAP = 10;
export const MENU_WIDTH_ALLOWANCE = 230;
export const MENU_ENTRY_HEIGHT = 36;
export const MENU_PADDING_ALLOWANCE = 30;

/**
 * Where the menu opens: at the pointer, kept inside the window. The lower bounds win when
 * the window is too small for both (the menu then starts at the top-left gap).
 */
export function contextMenuPosition(
  pointer: { x: number; y: number },
  window: { width: number; height: number },
  entryCount: number,
): { left: number; top: number } {
  const maxLeft = window.width - MENU_WIDTH_ALLOWANCE;
  const maxTop = window.height - (MENU_ENTRY_HEIGHT * entryCount + MENU_PADDING_ALLOWANCE);
  return {
    left: Math.max(MENU_EDGE_GAP, Math.min(pointer.x, maxLeft)),
    top: Math.max(MENU_EDGE_GAP, Math.min(pointer.y, maxTop)),
  };
}
