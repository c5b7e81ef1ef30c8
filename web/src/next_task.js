// The next task, after the events waiting: a message, which browsers do not
// delay as they do nested timers (4 ms each). The page's window and the
// Monte Carlo worker alike hand their thread back this way.
export function nextTask() {
  return new Promise((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => {
      channel.port1.close();
      resolve();
    };
    channel.port2.postMessage(null);
  });
}
