// Starts `robotcfg lsp` for C files; everything else is the server's.
const vscode = require('vscode');
const { LanguageClient } = require('vscode-languageclient/node');

let client;

function activate(context) {
  const settings = vscode.workspace.getConfiguration('robotcfg');
  const options = {};
  if (settings.get('platform')) options.platform = settings.get('platform');
  if (settings.get('board')) options.board = settings.get('board');
  client = new LanguageClient(
    'robotcfg',
    'robotcfg',
    { command: settings.get('path') || 'robotcfg', args: ['lsp'] },
    {
      documentSelector: [{ scheme: 'file', language: 'c' }],
      initializationOptions: options,
      synchronize: { configurationSection: 'robotcfg' },
    });
  context.subscriptions.push({ dispose: () => client && client.stop() });
  return client.start();
}

function deactivate() {
  return client ? client.stop() : undefined;
}

module.exports = { activate, deactivate };
