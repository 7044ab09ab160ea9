import { initialsOf } from "./initials";

export type AvatarSize = "xs" | "sm" | "md" | "lg" | "xl";

const PIXELS: Record<AvatarSize, number> = { xs: 24, sm: 32, md: 40, lg: 48, xl: 80 };

export interface AvatarProps {
  src?: string | null;
  name?: string | null;
  size?: AvatarSize;
  status?: string | null;
  onClick?: () => void;
  className?: string;
}

export function Avatar({ src, name, size = "md", status, onClick, className = "" }: AvatarProps) {
  const pixels = PIXELS[size];
  const content = src ? (
    <img src={src} alt={name ?? ""} className="h-full w-full rounded-full object-cover" draggable={false} />
  ) : (
    <span
      className="flex h-full w-full items-center justify-center rounded-full bg-linear-to-br from-[#ff39b0] to-[#5900ff] font-bold text-white"
      style={{ fontSize: Math.max(10, Math.round(pixels * 0.38)) }}
    >
      {initialsOf(name)}
    </span>
  );
  const boxClass = `relative inline-block shrink-0 ${className}`;
  const box = { width: pixels, height: pixels };
  const badge = status ? <StatusBadge status={status} avatarPixels={pixels} /> : null;

  // Only a given click handler makes the avatar interactive.
  if (onClick) {
    return (
      <button type="button" onClick={onClick} style={box} className={`${boxClass} cursor-pointer rounded-full`}>
        {content}
        {badge}
      </button>
    );
  }
  return (
    <span style={box} className={boxClass}>
      {content}
      {badge}
    </span>
  );
}

function StatusBadge({ status, avatarPixels }: { status: string; avatarPixels: number }) {
  const pixels = Math.max(10, Math.round(avatarPixels * 0.32));
  const frame = "absolute -right-0.5 -bottom-0.5 rounded-full border-2 border-[#0F1014]";
  const box = { width: pixels, height: pixels };
  switch (status) {
    case "online":
      return <span data-status="online" style={box} className={`${frame} bg-[#23a55a]`} />;
    case "idle":
      // A crescent: the dark disc bites into the amber one.
      return (
        <span data-status="idle" style={box} className={`${frame} overflow-hidden bg-[#f0b232]`}>
          <span className="absolute -top-[15%] -left-[15%] h-[70%] w-[70%] rounded-full bg-[#0F1014]" />
        </span>
      );
    case "dnd":
      return (
        <span data-status="dnd" style={box} className={`${frame} flex items-center justify-center bg-[#f23f43]`}>
          <span className="h-[22%] w-[60%] rounded-full bg-[#0F1014]" />
        </span>
      );
    case "offline":
      return (
        <span data-status="offline" style={box} className={`${frame} flex items-center justify-center bg-[#80848e]`}>
          <span className="h-[45%] w-[45%] rounded-full bg-[#0F1014]" />
        </span>
      );
    default:
      return null;
  }
}
