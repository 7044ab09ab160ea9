import { fireEvent, render, screen } from "@testing-library/react";
import { Avatar } from "./Avatar";
import { Button } from "./Button";
import { Input } from "./Input";
import { Modal } from "./Modal";
import { Spinner } from "./Spinner";

describe("Modal", () => {
  function renderModal(isOpen = true) {
    const onClose = vi.fn();
    const view = render(
      <Modal isOpen={isOpen} onClose={onClose} title="Tytuł">
        <button type="button">Wewnątrz</button>
      </Modal>,
    );
    return { onClose, view };
  }

  it.each([
    ["the close button", () => fireEvent.click(screen.getByRole("button", { name: "Zamknij" }))],
    ["a click on the backdrop", () => fireEvent.click(screen.getByTestId("modal-backdrop"))],
    ["Escape", () => fireEvent.keyDown(window, { key: "Escape" })],
  ])("closes on %s", (_name, act) => {
    const { onClose } = renderModal();
    act();
    expect(onClose).toHaveBeenCalledTimes(1);
  });

  it("stays open on clicks inside and other keys", () => {
    const { onClose } = renderModal();
    fireEvent.click(screen.getByRole("button", { name: "Wewnątrz" }));
    fireEvent.keyDown(window, { key: "Enter" });
    expect(onClose).not.toHaveBeenCalled();
    expect(screen.getByRole("dialog").getAttribute("aria-labelledby")).toBe(screen.getByText("Tytuł").id);
  });

  it("renders nothing and ignores Escape while closed", () => {
    const { onClose } = renderModal(false);
    expect(screen.queryByRole("dialog")).toBeNull();
    fireEvent.keyDown(window, { key: "Escape" });
    expect(onClose).not.toHaveBeenCalled();
  });

  it("stops listening once closed", () => {
    const { onClose, view } = renderModal(true);
    view.rerender(
      <Modal isOpen={false} onClose={onClose}>
        x
      </Modal>,
    );
    fireEvent.keyDown(window, { key: "Escape" });
    expect(onClose).not.toHaveBeenCalled();
  });
});

describe("Input", () => {
  it("labels the field and passes other attributes through", () => {
    render(<Input label="Nazwa" placeholder="TwójNick" maxLength={4} required />);
    const field = screen.getByLabelText("Nazwa") as HTMLInputElement;
    expect(field.placeholder).toBe("TwójNick");
    expect(field.maxLength).toBe(4);
    expect(field.required).toBe(true);
    expect(field.getAttribute("aria-invalid")).toBeNull();
  });

  it("shows the error line and marks the field", () => {
    render(<Input label="Email" error="Zły adres" />);
    const field = screen.getByLabelText("Email");
    expect(field.getAttribute("aria-invalid")).toBe("true");
    expect(document.getElementById(field.getAttribute("aria-describedby")!)?.textContent).toBe("Zły adres");
    expect(field.className).toContain("border-[var(--danger)]");
  });
});

describe("Button", () => {
  it("is a plain button by default and does nothing while disabled", () => {
    const onClick = vi.fn();
    render(
      <Button disabled onClick={onClick}>
        Wyślij
      </Button>,
    );
    const button = screen.getByRole("button", { name: "Wyślij" }) as HTMLButtonElement;
    expect(button.type).toBe("button");
    fireEvent.click(button);
    expect(onClick).not.toHaveBeenCalled();
    expect(button.className).toContain("disabled:opacity-50");
  });
});

describe("Spinner and Avatar sizes", () => {
  it.each([
    ["sm", "16px"],
    ["md", "32px"],
    ["lg", "48px"],
  ] as const)("Spinner %s is %s", (size, pixels) => {
    const { container } = render(<Spinner size={size} />);
    expect((container.firstChild as HTMLElement).style.width).toBe(pixels);
  });

  it("Avatar shows initials without a picture and a badge only for known statuses", () => {
    const { container, rerender } = render(<Avatar name="Jan Kowalski" status="dnd" />);
    expect(container.textContent).toBe("JK");
    expect(container.querySelector('[data-status="dnd"]')).not.toBeNull();
    rerender(<Avatar name="Jan Kowalski" status="invisible" />);
    expect(container.querySelector("[data-status]")).toBeNull();
    expect(screen.queryByRole("button")).toBeNull();
  });

  it("Avatar is clickable only with a handler", () => {
    const onClick = vi.fn();
    render(<Avatar name="Ala" onClick={onClick} />);
    fireEvent.click(screen.getByRole("button"));
    expect(onClick).toHaveBeenCalledTimes(1);
  });
});
