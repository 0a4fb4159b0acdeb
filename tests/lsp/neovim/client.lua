-- Neovim's own client against robotcfg lsp: open a mistaken program, wait for
-- its diagnostics, apply the preferred quick fixes, format, write the file.
local function fail(message)
  io.stderr:write('neovim client: ' .. message .. '\n')
  vim.cmd('cquit 1')
end

local program = os.getenv('PROGRAM')
vim.cmd('edit ' .. vim.fn.fnameescape(program))
local bufnr = vim.api.nvim_get_current_buf()
local client_id = vim.lsp.start_client({
  name = 'robotcfg',
  cmd = { os.getenv('ROBOTCFG'), 'lsp', '--platform', 'nxt' },
  root_dir = vim.fn.fnamemodify(program, ':h'),
})
if not client_id then fail('the server did not start') end
vim.lsp.buf_attach_client(bufnr, client_id)
local client = vim.lsp.get_client_by_id(client_id)

if not vim.wait(20000, function() return #vim.diagnostic.get(bufnr) > 0 end, 50) then
  fail('no diagnostics')
end

local params = {
  textDocument = vim.lsp.util.make_text_document_params(bufnr),
  range = { start = { line = 0, character = 0 }, ['end'] = { line = vim.api.nvim_buf_line_count(bufnr), character = 0 } },
  context = { diagnostics = {} },
}
local actions = client.request_sync('textDocument/codeAction', params, 20000, bufnr)
if not actions or actions.err then fail('no code actions') end
local fixed = 0
for _, action in ipairs(actions.result or {}) do
  if action.kind == 'quickfix' and action.isPreferred then
    vim.lsp.util.apply_workspace_edit(action.edit, client.offset_encoding)
    fixed = fixed + 1
  end
end
if fixed == 0 then fail('no preferred quick fix') end

if not vim.wait(20000, function() return #vim.diagnostic.get(bufnr) == 0 end, 50) then
  fail('diagnostics left after the fix')
end

local formatting = client.request_sync('textDocument/formatting', {
  textDocument = vim.lsp.util.make_text_document_params(bufnr),
  options = { tabSize = 2, insertSpaces = true },
}, 20000, bufnr)
if not formatting or formatting.err or not formatting.result then fail('no formatting edits') end
vim.lsp.util.apply_text_edits(formatting.result, bufnr, client.offset_encoding)
vim.cmd('write')
client.stop()
vim.wait(5000, function() return client.is_stopped() end, 50)
vim.cmd('qall!')
