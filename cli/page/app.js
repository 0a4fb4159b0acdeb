'use strict';
// The setup page: tabs of controls over the JSON API. Every control carries the
// edit path it changes (data-path); one listener sends the edits, and a render
// updates the page in place so that the control in use keeps the focus.

const token = new URLSearchParams(location.search).get('token') || '';
// The token stays in memory only: not in the address bar, the history or a bookmark.
if (location.search) history.replaceState(null, '', location.pathname);

let state = null;
// Messages shown at controls, by control id; they outlive a render until the control changes.
let messages = {};
let currentTab = 'Motors';
// A drive train or gripper arm being set up: its type and slots, sent as one batch once complete.
let pending = { drive: null, gripper: null };
const $ = (id) => document.getElementById(id);

const tabNames = ['Motors', 'Sensors', 'Servos', 'Controllers/Hubs', 'Drive train', 'Board and plug-ins',
  'Serial ports', 'Program and memory', 'Network', 'Models'];

// Short help under each column heading, in a beginner's words.
const help = {
  port: 'Where it is plugged in.',
  motorType: '(none) removes the motor.',
  reversed: 'Turns the other way.',
  pid: 'Steady speed; needs Encoder.',
  encoder: 'Counts how far it turned.',
  encoderPort: 'Where the encoder is wired.',
  driveSide: 'Side of the robot it drives.',
  sensorType: '(none) removes the sensor.',
  mode: 'How the value reads.',
  servoType: '(none) removes the servo.',
};
// Shown above each table of named devices, before any name is refused.
const namingRules = 'Names are what your program calls the devices: letters, digits and _, starting with a letter or _; '
  + 'at most 99 characters; not a word of the language (such as int or task); each name only once.';

const namePattern = /^[A-Za-z_][A-Za-z0-9_]*$/;

async function api(path, body) {
  const options = { method: body ? 'POST' : 'GET', headers: { 'Authorization': 'token ' + token } };
  if (body) {
    if (state && state.version !== undefined && path !== '/api/load') body.version = state.version;
    options.headers['Content-Type'] = 'application/json';
    options.body = JSON.stringify(body);
  }
  const response = await fetch(path, options);
  let data;
  try { data = await response.json(); } catch (e) { data = { error: 'the server gave no answer (' + response.status + ')' }; }
  return { ok: response.ok, status: response.status, data };
}

function say(text, bad) { const s = $('status'); s.textContent = text; s.className = bad ? 'bad' : ''; }

function el(tag, attrs, ...children) {
  const node = document.createElement(tag);
  for (const [k, v] of Object.entries(attrs || {})) if (v !== null && v !== undefined && v !== false) node.setAttribute(k, v);
  for (const c of children.flat()) if (c !== null && c !== undefined) node.append(c instanceof Node ? c : String(c));
  return node;
}

// The label of a word as the catalog gives it, with the keyword beside it.
function wordText(word) {
  const label = state.document.choices.labels[word];
  return label && label !== word ? label + ' \u2014 ' + word : word;
}

const idOf = (path) => 'c-' + path.replace(/[^A-Za-z0-9_-]/g, '_');

// A drop-down of words. `group` names a family table of choices.groups; `sort` orders by label.
function select(label, path, value, words, opts) {
  const o = opts || {};
  const s = el('select', { id: idOf(path), 'aria-label': label, 'data-path': path, 'data-local': o.local,
    'data-value': value === null || value === undefined ? '' : value, 'aria-describedby': o.help, disabled: o.disabled });
  const list = [...(words || [])];
  if (value !== null && value !== undefined && !list.includes(value)) list.push(value);
  const byLabel = (a, b) => wordText(a).localeCompare(wordText(b));
  if (o.none !== false) s.append(el('option', { value: '' }, o.noneText || '(none)'));
  const groups = o.group ? state.document.choices.groups[o.group] || {} : {};
  const placed = new Set();
  for (const [name, members] of Object.entries(groups)) {
    const inGroup = list.filter((w) => members.includes(w));
    if (!inGroup.length) continue;
    inGroup.forEach((w) => placed.add(w));
    s.append(el('optgroup', { label: name }, (o.sort ? inGroup.sort(byLabel) : inGroup).map((w) => el('option', { value: w }, wordText(w)))));
  }
  const rest = list.filter((w) => !placed.has(w));
  for (const w of o.sort ? rest.sort(byLabel) : rest) s.append(el('option', { value: w }, wordText(w)));
  return s;
}

function checkbox(label, path, checked, opts) {
  return el('input', { type: 'checkbox', id: idOf(path), 'aria-label': label, 'data-path': path,
    'data-checked': checked ? 'true' : 'false', 'aria-describedby': (opts || {}).help, disabled: (opts || {}).disabled });
}

function nameInput(label, path, value, disabled, kind) {
  return el('input', { type: 'text', id: idOf(path), 'aria-label': label, 'data-path': path, 'data-kind': 'name',
    'data-value': value || '', size: 11, maxlength: 99, spellcheck: 'false', autocomplete: 'off',
    'aria-describedby': 'help-' + kind + '-name', disabled });
}

// A text field for a comma list of numbers; an empty field sends `empty`.
function numbersInput(label, path, numbers, empty) {
  return el('input', { type: 'text', id: idOf(path), 'aria-label': label, 'data-path': path, 'data-kind': 'numbers',
    'data-empty': empty, 'data-value': (numbers || []).join(', '), size: 28, spellcheck: 'false', autocomplete: 'off',
    inputmode: 'numeric' });
}

// A text field for a comma list of words; an empty field sends none.
function textList(label, path, words) {
  return el('input', { type: 'text', id: idOf(path), 'aria-label': label, 'data-path': path, 'data-kind': 'numbers',
    'data-empty': 'none', 'data-value': words.join(', '), size: 36, spellcheck: 'false', autocomplete: 'off' });
}

// A control with the place for its message right after it.
function cell(control) {
  if (messages[control.id]) control.setAttribute('aria-invalid', 'true');
  return el('td', {}, control, el('span', { class: 'msg', id: 'm-' + control.id, 'aria-live': 'polite' }, messages[control.id] || ''));
}

// A column heading with its help text; the help's id is `help-KIND-KEY`, which the column's controls name.
function heading(text, helpKey, kind) {
  return el('th', { scope: 'col' }, text, helpKey ? el('span', { class: 'help', id: 'help-' + kind + '-' + helpKey }, help[helpKey]) : null);
}

function table(caption, headers, rows) {
  return el('table', {}, el('caption', {}, caption), el('thead', {}, el('tr', {}, headers)), el('tbody', {}, rows));
}

// A table of named devices, with the naming rules above it.
function deviceTable(kind, caption, headers, rows) {
  return el('div', {}, el('p', { class: 'note', id: 'help-' + kind + '-name' }, namingRules), table(caption, headers, rows));
}

function settingRow(text, control) { return el('tr', {}, el('th', { scope: 'row' }, text), cell(control)); }
function infoRow(text, value) { return el('tr', {}, el('th', { scope: 'row' }, text), el('td', {}, value)); }

function motorsPanel(d) {
  const withEncoderPorts = d.motors.some((m) => m.choices.encoderPort.length);
  const headers = [heading('Port', 'port', 'motor'), heading('Name'), heading('Type', 'motorType', 'motor'),
    heading('Reversed', 'reversed', 'motor'), heading('PID', 'pid', 'motor'), heading('Encoder', 'encoder', 'motor'),
    withEncoderPorts ? heading('Encoder port', 'encoderPort', 'motor') : null, heading('Drive side', 'driveSide', 'motor')];
  return el('div', {}, deviceTable('motor', 'Motors: one row per motor port', headers, d.motors.map((m) => {
    const p = 'motor.' + m.port, empty = m.type === null;
    return el('tr', { 'data-port': m.port }, el('th', { scope: 'row' }, m.port),
      cell(nameInput('Name of motor ' + m.port, p + '.name', empty ? '' : m.name, empty, 'motor')),
      cell(select('Type of motor ' + m.port, p + '.type', m.type, m.choices.type, { group: 'motorType', sort: true, help: 'help-motor-motorType' })),
      cell(checkbox('Motor ' + m.port + ' reversed', p + '.reversed', m.reversed, { disabled: empty, help: 'help-motor-reversed' })),
      cell(checkbox('Motor ' + m.port + ' PID control', p + '.pidControl', m.pidControl, { disabled: empty, help: 'help-motor-pid' })),
      cell(checkbox('Motor ' + m.port + ' encoder', p + '.encoder', m.encoder, { disabled: empty, help: 'help-motor-encoder' })),
      withEncoderPorts ? cell(select('Encoder port of motor ' + m.port, p + '.encoderPort', m.encoderPort, m.choices.encoderPort,
        { disabled: empty, help: 'help-motor-encoderPort' })) : null,
      cell(select('Drive side of motor ' + m.port, p + '.driveSide', m.driveSide, m.choices.driveSide,
        { none: false, disabled: empty, help: 'help-motor-driveSide' })));
  })), pidTable(d));
}

// PID settings of the motors under PID control: eight numbers, or empty for the type's own.
function pidTable(d) {
  const motors = d.motors.filter((m) => m.type !== null && m.pidControl);
  if (!motors.length) return null;
  return table('PID settings (B1, B2, B3, B4, W1, W2, W3, W4; empty for the motor type\u2019s own)',
    [heading('Port'), heading('Settings')], motors.map((m) => el('tr', { 'data-port': m.port }, el('th', { scope: 'row' }, m.port),
      cell(numbersInput('PID settings of motor ' + m.port, 'motor.' + m.port + '.pidSettings', m.pidSettings, 'default')))));
}

function sensorsPanel(d) {
  return deviceTable('sensor', 'Sensors: one row per sensor port', [heading('Port', 'port', 'sensor'), heading('Name'),
    heading('Type', 'sensorType', 'sensor'), heading('Mode', 'mode', 'sensor')], d.sensors.map((s) => {
    const p = 'sensor.' + s.port, empty = s.type === null;
    return el('tr', { 'data-port': s.port }, el('th', { scope: 'row' }, s.port),
      cell(nameInput('Name of sensor ' + s.port, p + '.name', s.name, empty, 'sensor')),
      cell(select('Type of sensor ' + s.port, p + '.type', s.type, s.choices.type, { group: 'sensorType', sort: true, help: 'help-sensor-sensorType' })),
      cell(select('Mode of sensor ' + s.port, p + '.mode', s.mode, s.choices.mode, { disabled: empty || !s.choices.mode.length, help: 'help-sensor-mode' })));
  }));
}

function servosPanel(d) {
  const parts = [d.servos.length ? deviceTable('servo', 'Servos: one row per servo port', [heading('Port', 'port', 'servo'), heading('Name'),
    heading('Type', 'servoType', 'servo')], d.servos.map((s) => {
    const p = 'servo.' + s.port;
    return el('tr', { 'data-port': s.port }, el('th', { scope: 'row' }, s.port),
      cell(nameInput('Name of servo ' + s.port, p + '.name', s.name, s.type === null && !s.name, 'servo')),
      cell(select('Type of servo ' + s.port, p + '.type', s.type, s.choices.type, { sort: true, help: 'help-servo-servoType' })));
  })) : el('p', {}, 'This platform and board have no servo ports.')];
  const sets = d.servoPositions.map((set) => settingRow(set.name, numbersInput('Positions of set ' + set.name,
    'servoPosition.' + set.name, set.values, 'none')));
  parts.push(table('Servo position sets: up to eight positions (0 to 255) each; empty a set to remove it',
    [heading('Name'), heading('Positions')], sets));
  // Outside the table, so that a new row does not move the fields in use.
  parts.push(el('p', { class: 'add' }, el('input', { type: 'text', id: 'new-set-name', 'aria-label': 'Name of a new position set',
    size: 14, placeholder: 'new set name', spellcheck: 'false', autocomplete: 'off', 'aria-describedby': 'help-servo-name' }), ' ',
    el('input', { type: 'text', id: 'new-set-values', 'aria-label': 'Positions of the new set', size: 28,
      placeholder: '0 to 255, up to eight', inputmode: 'numeric' }), ' ',
    el('button', { type: 'button', id: 'add-set' }, 'Add set'), el('span', { class: 'msg', id: 'm-new-set-values' }, messages['new-set-values'] || '')));
  return el('div', {}, parts);
}

function hubsPanel(d) {
  if (!d.choices.hubs.length)
    return d.hubs.length ? table('Motor and servo controllers', [heading('Sensor port'), heading('Daisy chain')],
      d.hubs.map((h) => infoRow(h.port, h.chain.join(', '))))
      : el('p', {}, 'No motor or servo controllers on this platform (or External Motor/Servo Controllers is off).');
  const words = d.choices.hubs.filter((w) => w !== 'none');
  return table('Motor and servo controllers: a daisy chain of up to four on a sensor port; removing one removes its devices',
    [heading('Sensor port'), ...[1, 2, 3, 4].map((n) => heading('Controller ' + n))], ['S1', 'S2', 'S3', 'S4'].map((port) => {
      const chain = (d.hubs.find((h) => h.port === port) || { chain: [] }).chain.filter((w) => w !== 'none');
      return el('tr', { 'data-port': port }, el('th', { scope: 'row' }, port), [0, 1, 2, 3].map((i) =>
        cell(select('Controller ' + (i + 1) + ' on ' + port, 'hubs.' + port + '.' + (i + 1), chain[i] || null, words,
          { local: 'hubs', disabled: i > chain.length }))));
    }));
}

// The rows of a drive train or gripper arm: its type, then one motor per slot.
function slotRows(d, kind) {
  const isDrive = kind === 'drive';
  const current = isDrive ? d.driveTrain : d.gripperArm;
  const words = d.choices[isDrive ? 'driveTrain' : 'gripperArm'];
  const counts = d.choices.slots[kind];
  const setup = pending[kind] || { type: current ? current.type : null, motors: current ? [...current.motors] : [] };
  const count = setup.type ? counts[setup.type] || 0 : 0;
  const what = isDrive ? 'Drive train' : 'Gripper arm';
  const rows = [settingRow(what + ' type', select(what + ' type', kind + '.type', setup.type, words, { local: kind }))];
  for (let i = 0; i < count; i++)
    rows.push(settingRow(what + ' motor ' + (i + 1), select(what + ' motor ' + (i + 1), kind + '.motor' + (i + 1),
      setup.motors[i] || null, d.choices.motorPorts, { local: kind })));
  if (pending[kind]) rows.push(el('tr', {}, el('td', { colspan: 2, class: 'note' }, 'Choose a motor for every required slot: the '
    + what.toLowerCase() + ' is set as soon as they are all chosen. ',
    el('button', { type: 'button', 'data-cancel': kind }, 'Cancel'))));
  return rows;
}

function drivePanel(d) {
  if (!d.choices.driveTrain.length && !d.choices.joystickDrive.length) return el('p', {}, 'This platform has no drive-train settings.');
  const rows = [];
  if (d.choices.driveTrain.length) {
    rows.push(...slotRows(d, 'drive'));
    if (d.driveTrain && d.driveTrain.type && d.driveTrain.type !== 'driveTrainNone')
      rows.push(settingRow('Wheels', numbersInput('Wheels', 'drive.wheels', d.driveTrain.wheels, '0')));
    rows.push(...slotRows(d, 'gripper'));
  }
  if (d.choices.joystickDrive.length) {
    const j = d.joystickDrive || { type: null, scaling: null };
    rows.push(settingRow('Joystick drive', select('Joystick drive', 'joystick.type', j.type, d.choices.joystickDrive)));
    rows.push(settingRow('Joystick scaling', select('Joystick scaling', 'joystick.scaling', j.scaling, d.choices.joystickScaling,
      { none: false, disabled: !j.type })));
  }
  return table('Drive train, gripper arm and joystick', [heading('Setting'), heading('Value')], rows);
}

function boardPanel(d) {
  const rows = [d.choices.board.length ? settingRow('Board', select('Controller board', 'board', d.board.word, d.choices.board, { none: false, sort: true }))
    : infoRow('Board', d.board.name), infoRow('CPU', (d.board.cpu || '-') + ' at ' + d.board.clockSpeed + ' Hz')];
  if (d.choices.plugins.length) {
    const plugins = d.board.plugins.filter((p) => p);
    // The menu's first word is its "no board", which the empty choice stands for.
    const offered = d.choices.plugins.slice(1);
    for (let i = 0; i < 3; i++)
      rows.push(settingRow('Plug-in board ' + (i + 1), select('Plug-in board ' + (i + 1), 'plugins.' + (i + 1), plugins[i] || null,
        offered, { local: 'plugins', sort: true, disabled: i > plugins.length })));
  } else {
    rows.push(infoRow('Plug-in boards', 'this platform takes none'));
  }
  return table('Controller board', [heading('Setting'), heading('Value')], rows);
}

function serialPanel(d) {
  if (!d.uarts.length && !d.i2c.length) return el('p', {}, 'This board has no serial ports to set.');
  return table('Serial ports', [heading('Port'), heading('Use'), heading('Baud rate')], [
    ...d.uarts.map((u) => el('tr', {}, el('th', { scope: 'row' }, u.port || '-'),
      cell(select('Use of ' + u.port, 'uart.' + u.port + '.use', u.use, d.choices.uartUse, { none: false })),
      cell(select('Baud rate of ' + u.port, 'uart.' + u.port + '.baud', u.baud, d.choices.baudRate, { none: false })))),
    ...d.i2c.map((p) => el('tr', {}, el('th', { scope: 'row' }, p.port || '-'),
      cell(select('Use of ' + p.port, 'i2c.' + p.port + '.use', p.use, d.choices.i2cUse, { none: false })), el('td', {}, '')))]);
}

function programPanel(d) {
  const rows = [d.choices.programType.length
    ? settingRow('Program type', select('Program type', 'programType', d.programType, d.choices.programType, { none: false }))
    : infoRow('Program type', 'not written in this platform\u2019s block')];
  for (const f of d.choices.firmware) rows.push(settingRow('Firmware feature ' + f, checkbox('Firmware feature ' + f, 'firmware.' + f, d.firmware.includes(f))));
  rows.push(infoRow('Memory sizes', d.memory.sizes.join(', ')));
  // Each series is the list of its line's values; the empty field after the last adds one, emptying one removes it.
  d.datalogSeries.forEach((series, i) => rows.push(settingRow('Data log series ' + (i + 1),
    textList('Data log series ' + (i + 1), 'datalog.' + (i + 1), series))));
  rows.push(settingRow('New data log series', textList('New data log series', 'datalog.' + (d.datalogSeries.length + 1), [])));
  return table('Program and memory (a data-log series: number, label, value, interval in ms)', [heading('Setting'), heading('Value')], rows);
}

const panels = {
  'Motors': motorsPanel,
  'Sensors': sensorsPanel,
  'Servos': servosPanel,
  'Controllers/Hubs': hubsPanel,
  'Drive train': drivePanel,
  'Board and plug-ins': boardPanel,
  'Serial ports': serialPanel,
  'Program and memory': programPanel,
  'Network': (d) => d.network ? table('Network', [heading('Network'), heading('Type'), heading('Number'), heading('Channel')], [el('tr', {},
    el('td', {}, d.network.name), el('td', {}, d.network.type || '-'), el('td', {}, d.network.number), el('td', {}, d.network.channel))])
    : el('p', {}, 'Not part of a network.'),
  'Models': (d) => el('p', {}, 'Standard model: ' + (d.standardModel || 'none') + '. User model: ' + (d.userModel || 'none') + '.'),
};

// Makes `from` look like `to` while keeping every node that stays, so that focus, selection and scroll survive.
function morph(from, to) {
  if (from.nodeType !== to.nodeType || from.nodeName !== to.nodeName || (from.id || '') !== (to.id || '')) { from.replaceWith(to); return; }
  if (from.nodeType !== Node.ELEMENT_NODE) { if (from.nodeValue !== to.nodeValue) from.nodeValue = to.nodeValue; return; }
  for (const a of [...from.attributes]) if (!to.hasAttribute(a.name)) from.removeAttribute(a.name);
  for (const a of [...to.attributes]) if (from.getAttribute(a.name) !== a.value) from.setAttribute(a.name, a.value);
  const before = [...from.childNodes], after = [...to.childNodes];
  after.forEach((child, i) => { if (i < before.length) morph(before[i], child); else from.append(child); });
  before.slice(after.length).forEach((child) => child.remove());
  settle(from);
}

// Gives a control the value its data attributes hold.
function settle(node) {
  if (node === document.activeElement && node.type === 'text') return;  // a name being typed keeps its text
  if (node.tagName === 'SELECT') node.value = node.dataset.value;
  else if (node.tagName === 'INPUT' && node.type === 'checkbox') node.checked = node.dataset.checked === 'true';
  else if (node.tagName === 'INPUT' && node.dataset.value !== undefined && node.value !== node.dataset.value) node.value = node.dataset.value;
}

function showTab(name) {
  currentTab = name;
  for (const t of $('tabs').children) {
    const on = t.dataset.tab === name;
    t.setAttribute('aria-selected', on ? 'true' : 'false');
    t.tabIndex = on ? 0 : -1;
  }
  for (const p of $('panels').children) p.hidden = p.dataset.tab !== name;
}

function buildTabs() {
  $('tabs').replaceChildren(...tabNames.map((name, i) => el('button', { role: 'tab', type: 'button', 'data-tab': name,
    id: 'tab-' + i, 'aria-controls': 'panel-' + i }, name)));
  $('panels').replaceChildren(...tabNames.map((name, i) => el('div', { role: 'tabpanel', id: 'panel-' + i, 'aria-labelledby': 'tab-' + i,
    'data-tab': name, tabindex: 0 })));
  showTab(currentTab);
}

// Lines of a block, without the marker comment.
const pragmaLines = (text) => text.split('\n').filter((line) => line.startsWith('#pragma config'));

// What the block's generated form changes in the file's lines, and why, in a sentence or two.
function generatedNote(fileLines, generated) {
  if (!state.editable) return 'The file cannot be changed here: ' + (state.why || 'it has rejected lines') + '.';
  if (state.edits > 0) return 'Saving writes the block in the form shown, with your changes marked + and -.';
  const squash = (line) => line.replace(/\s+/g, ' ').replace(/ ?([,()]) ?/g, '$1');
  const plain = new Set(fileLines), loose = new Set(fileLines.map(squash));
  const added = generated.filter((line) => !plain.has(line) && !loose.has(squash(line)));
  const relaid = generated.filter((line) => !plain.has(line) && loose.has(squash(line)));
  const kept = new Set(generated.map(squash));
  const dropped = fileLines.filter((line) => !kept.has(squash(line)));
  if (!added.length && !relaid.length && !dropped.length) return 'The block is as the setup writes it. Save without changes writes nothing.';
  const why = [];
  if (added.some((line) => /_S\d_C\d_|_Matrix_S\d/.test(line))) why.push('each port of a declared controller chain gets a line of its own');
  if (added.some((line) => /SrvoPosition/.test(line)) || dropped.some((line) => /SrvoPosition/.test(line))) why.push('a servo position set lists all eight positions');
  if (relaid.length) why.push(relaid.length + ' line' + (relaid.length > 1 ? 's get' : ' gets') + ' the standard column layout');
  if (added.length) why.push(added.length + ' line' + (added.length > 1 ? 's are' : ' is') + ' added for settings the file leaves to their defaults');
  if (dropped.length) why.push(dropped.length + ' line' + (dropped.length > 1 ? 's say' : ' says') + ' nothing the setup keeps and go' + (dropped.length > 1 ? '' : 'es'));
  return 'Shown as the file has it. Your first change rewrites the block in the generated form: ' + why.join('; ')
    + '. Save without changes writes nothing.';
}

function render() {
  if (!state) return;
  const d = state.document;
  if (!$('tabs').children.length) buildTabs();
  for (const p of $('panels').children) {
    const fresh = p.cloneNode(false);
    fresh.append(panels[p.dataset.tab](d));
    morph(p, fresh);
  }
  // New controls take their values.
  for (const c of $('panels').querySelectorAll('select, input')) settle(c);
  showTab(currentTab);
  const lines = state.diff.map((line) => el('span', { class: line[0] === '+' ? 'add' : line[0] === '-' ? 'del' : '' }, line + '\n'));
  morph($('block'), el('pre', { id: 'block', 'aria-labelledby': 'block-title' }, lines));
  const fileLines = state.diff.filter((line) => line[0] !== '+').map((line) => line.slice(2));
  $('block-note').textContent = generatedNote(fileLines, pragmaLines(state.block || ''));
  const findings = Array.isArray(state.findings) ? state.findings : (state.findings && state.findings.findings) || [];
  $('findings').replaceChildren(...(findings.length ? findings.map((f) => el('li', { class: f.severity, tabindex: 0, 'data-message': f.message },
    'line ' + f.line + ': ' + f.message)) : [el('li', {}, 'No findings.')]));
  $('picture').innerHTML = state.picture;
  $('undo').disabled = state.edits === 0;
  $('unsaved').hidden = state.edits === 0;
}

// Puts the focus on the first control of a device's row.
function focusDevice(tab, port) {
  const panel = [...$('panels').children].find((p) => p.dataset.tab === tab);
  const row = panel && [...panel.querySelectorAll('tr[data-port]')].find((r) => r.dataset.port === port);
  if (!row) return false;
  showTab(tab);
  for (const r of panel.querySelectorAll('tr.focus')) r.classList.remove('focus');
  row.classList.add('focus');
  const control = row.querySelector('select:not([disabled]), input:not([disabled])');
  if (control) { control.focus(); control.scrollIntoView({ block: 'nearest' }); }
  return true;
}

function jumpTo(message) {
  for (const tab of ['Motors', 'Sensors', 'Servos']) {
    const panel = [...$('panels').children].find((p) => p.dataset.tab === tab);
    const row = [...panel.querySelectorAll('tr[data-port]')].find((r) => message.includes("'" + r.dataset.port + "'")
      || message.includes(' ' + r.dataset.port));
    if (row) return focusDevice(tab, row.dataset.port);
  }
  return false;
}

// Shows a message next to the control it is about ("" clears it).
function tell(control, message) {
  if (message) messages[control.id] = message; else delete messages[control.id];
  const place = $('m-' + control.id);
  if (place) place.textContent = message;
  if (message) control.setAttribute('aria-invalid', 'true'); else control.removeAttribute('aria-invalid');
}

// The user's words for a refusal: without the edit path the server names.
function plainMessage(message, edits) {
  let text = String(message || 'refused');
  for (const e of edits) if (text.startsWith(e.path + ': ')) text = text.slice(e.path.length + 2);
  return text.charAt(0).toUpperCase() + text.slice(1) + '.';
}

async function send(edits, control) {
  const r = await api('/api/edit', { program: $('program').value, edits });
  if (r.status === 409) { conflict(r.data.error); return false; }
  if (!r.ok) {
    const text = plainMessage(r.data.error, edits);
    if (control) { settle(control); tell(control, text); say('Not changed: ' + text, true); } else say(text, true);
    return false;
  }
  state = r.data;
  if (control) tell(control, '');
  render();
  say('Changed ' + edits.map((e) => e.path + ' to ' + (e.value === null ? 'none' : e.value)).join(', ') + '.');
  return true;
}

function conflict(message) {
  say((message || 'The program was loaded again elsewhere') + '. Reload to see it; your unsent change is not applied.', true);
  $('reload').hidden = false;
}

// A drive train or gripper arm goes out in one batch: its type and every motor.
async function changeSlots(kind, control) {
  const d = state.document;
  const current = kind === 'drive' ? d.driveTrain : d.gripperArm;
  const setup = pending[kind] || { type: current ? current.type : null, motors: current ? [...current.motors] : [] };
  const path = control.dataset.path;
  const value = control.value === '' ? null : control.value;
  if (path === kind + '.type') setup.type = value;
  else setup.motors[Number(path.slice((kind + '.motor').length)) - 1] = value;
  const count = setup.type ? d.choices.slots[kind][setup.type] || 0 : 0;
  const optional = (i) => kind === 'gripper' && i % 2 === 1;
  const complete = [...Array(count).keys()].every((i) => optional(i) || setup.motors[i]);
  if (!complete) { pending[kind] = setup; render(); say('Now choose the motors.'); return; }
  const edits = [{ op: 'set', path: kind + '.type', value: setup.type }];
  for (let i = 0; i < count; i++) edits.push({ op: 'set', path: kind + '.motor' + (i + 1), value: setup.motors[i] || null });
  pending[kind] = null;
  if (!(await send(edits, control))) { pending[kind] = setup; render(); }
}

async function changePlugins(control) {
  const chosen = [1, 2, 3].map((i) => $(idOf('plugins.' + i))).map((s) => (s === control ? control.value : s.dataset.value)).filter((v) => v);
  await send([{ op: 'set', path: 'plugins', value: chosen.length ? chosen.join(',') : null }], control);
}

// A chain goes out whole: the controllers chosen on its sensor port, in order.
async function changeHubs(control) {
  const port = control.dataset.path.split('.')[1];
  const chain = [1, 2, 3, 4].map((i) => $(idOf('hubs.' + port + '.' + i))).map((s) => (s === control ? control.value : s.dataset.value));
  const cut = chain.indexOf('');
  const kept = cut < 0 ? chain : chain.slice(0, cut);
  await send([{ op: 'set', path: 'hubs.' + port, value: kept.length ? kept.join(',') : null }], control);
}

async function addPositionSet() {
  const name = $('new-set-name'), values = $('new-set-values');
  if (!namePattern.test(name.value)) { tell(values, 'Give the set a name first: ' + namingRules.slice(namingRules.indexOf(':') + 2)); return; }
  if (await send([{ op: 'set', path: 'servoPosition.' + name.value, value: values.value.replace(/\s+/g, '') }], values)) {
    name.value = ''; values.value = '';
  }
}

$('panels').addEventListener('change', async (e) => {
  const control = e.target;
  if (control.dataset.local === 'drive' || control.dataset.local === 'gripper') return changeSlots(control.dataset.local, control);
  if (control.dataset.local === 'plugins') return changePlugins(control);
  if (control.dataset.local === 'hubs') return changeHubs(control);
  if (control.id === 'new-set-name' || control.id === 'new-set-values') return;
  if (control.dataset.kind === 'numbers') {
    const text = control.value.split(',').map((w) => w.trim()).join(',');
    return send([{ op: 'set', path: control.dataset.path, value: text === '' ? control.dataset.empty : text }], control);
  }
  const path = control.dataset.path;
  if (!path) return;
  let value;
  if (control.type === 'checkbox') value = control.checked;
  else value = control.value === '' && control.tagName === 'SELECT' ? null : control.value;
  if (control.dataset.kind === 'name' && value !== '' && !namePattern.test(value)) {
    tell(control, 'A name starts with a letter or _ and holds only letters, digits and _.');
    return;
  }
  await send([{ op: 'set', path, value }], control);
});

// Naming rules show while typing, before anything is sent.
$('panels').addEventListener('input', (e) => {
  const control = e.target;
  if (control.dataset.kind !== 'name') return;
  tell(control, control.value === '' || namePattern.test(control.value) ? ''
    : 'A name starts with a letter or _ and holds only letters, digits and _.');
});

$('panels').addEventListener('click', (e) => {
  if (e.target.id === 'add-set') { addPositionSet(); return; }
  const cancel = e.target.dataset && e.target.dataset.cancel;
  if (cancel) { pending[cancel] = null; render(); say('Not changed.'); }
});

$('tabs').addEventListener('click', (e) => { if (e.target.dataset.tab) showTab(e.target.dataset.tab); });
$('tabs').addEventListener('keydown', (e) => {
  if (e.key !== 'ArrowRight' && e.key !== 'ArrowLeft') return;
  const k = tabNames.indexOf(currentTab);
  const next = tabNames[(k + (e.key === 'ArrowRight' ? 1 : tabNames.length - 1)) % tabNames.length];
  showTab(next);
  $('tab-' + tabNames.indexOf(next)).focus();
});

$('findings').addEventListener('click', (e) => { if (e.target.dataset.message) jumpTo(e.target.dataset.message); });
$('findings').addEventListener('keydown', (e) => { if (e.key === 'Enter' && e.target.dataset.message) jumpTo(e.target.dataset.message); });

// A device in the picture leads to its settings.
$('picture').addEventListener('click', (e) => {
  const device = e.target.closest('g.device[id]');
  if (!device) return;
  const [kind, ...rest] = device.id.split('-');
  const port = rest.join('-');
  const tab = { motor: 'Motors', sensor: 'Sensors', servo: 'Servos', uart: 'Serial ports', i2c: 'Serial ports', hub: 'Controllers/Hubs' }[kind];
  if (tab && !focusDevice(tab, port)) showTab(tab);
});

// Asks before unsaved changes are dropped; true when there are none or the user agrees.
function mayDrop() {
  return !state || state.edits === 0 || confirm('Drop your unsaved changes to ' + state.program + '?');
}

async function load() {
  const r = await api('/api/load', { program: $('program').value });
  if (!r.ok) { state = null; $('panels').replaceChildren(); $('tabs').replaceChildren(); say(r.data.error || 'cannot load', true); return; }
  state = r.data;
  pending = { drive: null, gripper: null };
  messages = {};
  $('reload').hidden = true;
  say(state.editable ? 'Loaded ' + state.program + '.' : 'This file has rejected lines: fix them in the file first.', !state.editable);
  render();
}

let shownProgram = '';
$('program').addEventListener('change', async () => {
  if (!mayDrop()) { $('program').value = shownProgram; return; }
  shownProgram = $('program').value;
  await load();
});
$('undo').addEventListener('click', async () => {
  const r = await api('/api/undo', { program: $('program').value });
  if (r.status === 409) return conflict(r.data.error);
  if (r.ok) { state = r.data; pending = { drive: null, gripper: null }; say('Undone.'); render(); } else say(r.data.error, true);
});
$('save').addEventListener('click', async () => {
  if (state && state.edits === 0) { say('Nothing to save: no changes.'); return; }
  const r = await api('/api/save', { program: $('program').value });
  if (r.ok) { await load(); say('Saved ' + $('program').value + '.'); return; }
  say(r.data.error, true);
  // A read-only file stays so after a reload: only a changed file is worth one.
  if (!r.data.readOnly && (r.data.conflict || r.status === 409)) $('reload').hidden = false;
});
$('reload').addEventListener('click', async () => { if (mayDrop()) await load(); });
window.addEventListener('beforeunload', (e) => { if (state && state.edits > 0) { e.preventDefault(); e.returnValue = ''; } });

(async () => {
  const r = await api('/api/programs');
  if (!r.ok) { say(r.data.error || 'refused', true); return; }
  $('program').replaceChildren(...r.data.programs.map((p) => el('option', { value: p }, p)));
  shownProgram = $('program').value;
  if (r.data.programs.length) await load();
})();
